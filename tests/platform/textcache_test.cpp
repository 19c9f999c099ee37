#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <functional>

#include "textcache.h"

namespace {

// Everything a lookup names.
struct Key {
    QString text;
    QFont font;
    TextCache::Style style;

    const TextCache::Text& in(TextCache& cache) const { return cache.text(text, font, style); }
};

Key Grundtext() {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    return {QStringLiteral("3"),
            schrift,
            {.color = qRgb(0, 0, 255), .background = qRgb(0, 255, 255), .devicePixelRatio = 1}};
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
        std::function<void(Key&)> aendern;
    };
    const Fall faelle[] = {
        {"Farbe", [](Key& k) { k.style.color = qRgb(255, 0, 0); }},
        {"Hintergrund", [](Key& k) { k.style.background = qRgb(192, 192, 192); }},
        {"Verhältnis 1,25", [](Key& k) { k.style.devicePixelRatio = 1.25; }},
        {"Verhältnis 1,75", [](Key& k) { k.style.devicePixelRatio = 1.75; }},
        {"Verhältnis 2", [](Key& k) { k.style.devicePixelRatio = 2; }},
        {"Text", [](Key& k) { k.text = QStringLiteral("8"); }},
        {"Familie", [](Key& k) { k.font.setFamily(QStringLiteral("DejaVu Serif")); }},
        {"Gewicht", [](Key& k) { k.font.setBold(false); }},
        {"Größe", [](Key& k) { k.font.setPixelSize(20); }},
        {"kursiv", [](Key& k) { k.font.setItalic(true); }},
        {"gestaucht", [](Key& k) { k.font.setStretch(QFont::Condensed); }},
        {"Buchstabenabstand", [](Key& k) { k.font.setLetterSpacing(QFont::AbsoluteSpacing, 3); }},
    };
    const Key grund = Grundtext();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Two glyphs, so that spacing shows.
        Key zuerst = grund;
        zuerst.text += QStringLiteral("5");
        Key anders = grund;
        f.aendern(anders);
        anders.text += QStringLiteral("5");

        TextCache cache;
        const QImage erster = Pixel(zuerst.in(cache));
        const TextCache::Text& gefunden = anders.in(cache);
        TextCache frisch;
        const TextCache::Text& gerendert = anders.in(frisch);
        EXPECT_NE(Pixel(gerendert), erster) << "der Fall ändert kein Pixel";
        EXPECT_EQ(Pixel(gefunden), Pixel(gerendert));
        EXPECT_EQ(gefunden.pixels.devicePixelRatio(), anders.style.devicePixelRatio);
    }
}

// At a fractional ratio the device pixels round up, and what they cover is what a repaint
// must take in: never less than the text's own cell.
TEST(TextSpeicher, DeckungUmfasstDieTextzelle) {
    for (const qreal verhaeltnis : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(verhaeltnis);
        Key text = Grundtext();
        text.style.devicePixelRatio = verhaeltnis;
        TextCache cache;
        const TextCache::Text& kept = text.in(cache);
        EXPECT_GE(kept.covers.width(), kept.textSize.width());
        EXPECT_GE(kept.covers.height(), kept.textSize.height());
        EXPECT_GE(kept.covers.width() * verhaeltnis, kept.pixels.width());
        EXPECT_GE(kept.covers.height() * verhaeltnis, kept.pixels.height());
    }
}

}  // namespace
