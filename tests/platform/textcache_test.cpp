#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <functional>

#include "textcache.h"

namespace {

TextCache::Key Grundtext() {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    return {.color = qRgb(0, 0, 255),
            .background = qRgb(0, 255, 255),
            .devicePixelRatio = 1,
            .area = {},
            .at = {},
            .text = QStringLiteral("3"),
            .font = schrift};
}

QImage Pixel(const TextCache::Text& text) {
    return text.pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

// A kept text is found only by a key that matches in everything its pixels depend on: each
// case changes one thing, and the cache that kept the first text must answer as a cache that
// never saw it.
TEST(TextSpeicher, FindetNurDenTextMitDenselbenPixeln) {
    struct Fall {
        const char* name;
        std::function<void(TextCache::Key&)> aendern;
    };
    const Fall faelle[] = {
        {"Farbe", [](TextCache::Key& k) { k.color = qRgb(255, 0, 0); }},
        {"Hintergrund", [](TextCache::Key& k) { k.background = qRgb(192, 192, 192); }},
        {"Verhältnis 1,25", [](TextCache::Key& k) { k.devicePixelRatio = 1.25; }},
        {"Verhältnis 1,75", [](TextCache::Key& k) { k.devicePixelRatio = 1.75; }},
        {"Verhältnis 2", [](TextCache::Key& k) { k.devicePixelRatio = 2; }},
        {"Fläche", [](TextCache::Key& k) { k.area = QSize(30, 30); }},
        {"Lage in der Fläche",
         [](TextCache::Key& k) {
             k.area = QSize(30, 30);
             k.at = QPoint(8, 6);
         }},
        {"Text", [](TextCache::Key& k) { k.text = QStringLiteral("8"); }},
        {"Familie", [](TextCache::Key& k) { k.font.setFamily(QStringLiteral("DejaVu Serif")); }},
        {"Gewicht", [](TextCache::Key& k) { k.font.setBold(false); }},
        {"Größe", [](TextCache::Key& k) { k.font.setPixelSize(20); }},
        {"kursiv", [](TextCache::Key& k) { k.font.setItalic(true); }},
        {"gestaucht", [](TextCache::Key& k) { k.font.setStretch(QFont::Condensed); }},
        {"Buchstabenabstand",
         [](TextCache::Key& k) { k.font.setLetterSpacing(QFont::AbsoluteSpacing, 3); }},
    };
    const TextCache::Key grund = Grundtext();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Two glyphs, so that spacing shows.
        TextCache::Key zuerst = grund;
        zuerst.text += QStringLiteral("5");
        TextCache::Key anders = grund;
        f.aendern(anders);
        anders.text += QStringLiteral("5");

        TextCache cache;
        const QImage erster = Pixel(cache.text(zuerst));
        const TextCache::Text& gefunden = cache.text(anders);
        TextCache frisch;
        const TextCache::Text& gerendert = frisch.text(anders);
        EXPECT_NE(Pixel(gerendert), erster) << "der Fall ändert kein Pixel";
        EXPECT_EQ(Pixel(gefunden), Pixel(gerendert));
        EXPECT_EQ(gefunden.pixels.devicePixelRatio(), anders.devicePixelRatio);
    }
}

// At a fractional ratio the device pixels round up, and what they cover is what a repaint
// must take in: never less than the text's own cell.
TEST(TextSpeicher, DeckungUmfasstDieTextzelle) {
    for (const qreal verhaeltnis : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(verhaeltnis);
        TextCache::Key text = Grundtext();
        text.devicePixelRatio = verhaeltnis;
        TextCache cache;
        const TextCache::Text& kept = cache.text(text);
        EXPECT_GE(kept.covers.width(), kept.textSize.width());
        EXPECT_GE(kept.covers.height(), kept.textSize.height());
        EXPECT_GE(kept.covers.width() * verhaeltnis, kept.pixels.width());
        EXPECT_GE(kept.covers.height() * verhaeltnis, kept.pixels.height());
    }
}

}  // namespace
