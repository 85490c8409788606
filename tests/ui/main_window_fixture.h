// The main window under test: every modal window it opens is answered at once (input
// dialogs with OK), and its title recorded.
#pragma once

#include "model/globals.h"
#include "ui/dialog_frame.h"
#include "ui/frm_menu_main.h"
#include "ui_fixture.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace kelpo {

class MainWindow : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        main = std::make_unique<frmMenuMain>();
        // Every modal window is answered at once: input dialogs with OK.
        main->RunModal = [this](QDialog& d) {
            opened.push_back(d.windowTitle());
            // The main window is disabled around the dialog; the dialog itself is usable.
            EXPECT_FALSE(main->isEnabled());
            EXPECT_TRUE(d.isEnabled()) << d.windowTitle().toStdString();
            if (auto* f = qobject_cast<InputDialogFrame*>(&d))
                f->ClickOK();
            return 1;
        };
    }
    void TearDown() override
    {
        main.reset();
        UiTest::TearDown();
    }
    void confirmRequired()
    {
        auto& g = Globals();
        g.InpJyoken->InpFlg = g.InpQa->InpFlg = g.InpZairyo->InpFlg = true;
        g.InpKeijyo->InpFlg = g.InpMorido->InpFlg = g.InpSpMethod->InpFlg = true;
    }
    std::unique_ptr<frmMenuMain> main;
    std::vector<QString> opened;
};

} // namespace kelpo
