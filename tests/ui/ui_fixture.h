// Shared set-up of the window tests: a fresh program-wide record with default input,
// a settings file of its own in a temporary folder, and scripted message boxes.
#pragma once

#include "model/globals.h"
#include "model/input_groups.h"
#include "model/qt/ui_services.h"
#include "ui/ini_settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace kelpo {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        ResetGlobals();
        ResetInputData();
        Globals().IniFilePath = (dir.path() + QStringLiteral("/Kelpo.INI")).toStdString();
        ui = std::make_unique<ScopedScriptedUi>();
        ResetSettingsWriteReport();
    }
    void TearDown() override
    {
        ui.reset();
        ResetGlobals();
    }
    ScriptedUiServices& services() { return ui->services; }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir dir;
    std::unique_ptr<ScopedScriptedUi> ui;
};

} // namespace kelpo
