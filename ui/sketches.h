// The small explanatory sketches of the input dialogs, drawn with QPainter.
#pragma once

#include <QWidget>

namespace kelpo {

enum class Sketch {
    CutSlope,        // earth-pressure method: x, θ and φ' of the cut face
    Bearing,         // bearing capacity: Df, γ2, C, φ, γ1
    WallShape,       // wall shape: B1..B4, H1, H2, water levels, Hs
    EmbankmentLevel, // embankment: level ground, X and Q
    EmbankmentSlope, // embankment: ground rising at 1 : n, X and Q
    EmbankmentTrapezoid, // embankment: X1, X2, Ho, Q1, Q2, Q3
    ShearKey,        // shear key: B, X, b, h, shear planes ① and ②
    Distribution,    // given distribution: layer H, PUi, PLi
    ExternalLoads    // external loads: Pv, PH, X, Y
};

class SketchWidget : public QWidget {
    Q_OBJECT
public:
    SketchWidget(Sketch sketch, QWidget* parent = nullptr, QSize size = QSize(227, 151));
    Sketch sketch() const { return sketch_; }
    void setSketch(Sketch sketch);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Sketch sketch_;
};

} // namespace kelpo
