/*
 * Supplies the shared canvas colours and label font; the size is in pixels, independent of screen
 * resolution.
 */
#include "lookandfeel.h"

PaintColors LintaraPaintColors(const QPalette& palette)
{
    // The Active group is named explicitly, so losing focus changes nothing.
    return PaintColors{palette.color(QPalette::Active, QPalette::Window),
                       palette.color(QPalette::Active, QPalette::Highlight)};
}

QFont LintaraWindowFont()
{
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
