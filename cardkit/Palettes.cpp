/*
 * Measures colour contrast from relative luminance, builds a fixed dark palette, and repairs a
 * palette whose alternate rows are hard to read against its text. readablePalette relies on
 * contrastRatio and the mixing helper, and no state is shared.
 */
#include "cardkit/Palettes.h"

#include <algorithm>
#include <cmath>

namespace cardkit {
namespace {

double luminance(const QColor& c) {
    // Linearises each 0..1 sRGB channel before the weighted sum.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Per channel, share 0 gives a and share 1 gives b; moving 0.08 from grey 42 toward 230 gives
// about 57.
QColor mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 offset keeps black from dividing by zero: white against black gives 1.05 / 0.05 =
    // 21, and equal colours give 1, in either argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkFusionPalette() {
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(230, 230, 230);
    const QColor disabled(127, 127, 127);
    // Without a group, setColor fills the role in every group, Disabled included.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(35, 35, 35));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Link, QColor(122, 178, 255));
    p.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Must come after the calls above, or they would overwrite the Disabled group's greyed text.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, disabled);
    }
    return p;
}

QPalette readablePalette(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::Text);
        const QColor base = palette.color(group, QPalette::Base);
        if (contrastRatio(text, palette.color(group, QPalette::AlternateBase)) >= kReadableContrast) continue;
        // Only a failing pair reaches here, and the alternate row becomes the base moved 8% toward
        // the text.
        palette.setColor(group, QPalette::AlternateBase, mixed(base, text, 0.08));
    }
    return palette;
}

}  // namespace cardkit
