#include <QLabel>
#include <QPoint>
#include <QStringList>
#include <vector>

#include "window_fixture.h"

namespace {

class Minenzaehler : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        BrettSetzen(kSpielbrett);
    }
};

// The counter never shows a negative number: past 40 flags it stays at "Minen 0", and
// taking flags back counts up from the true rest, not from what was shown.
TEST_F(Minenzaehler, MehrFahnenAlsMinenZeigenMinen0) {
    std::vector<QPoint> minen = Minen();
    ASSERT_EQ(minen.size(), 40u);
    const QPoint letzte = minen.back();
    minen.pop_back();

    Druecken(Qt::RightButton, 9, 5);
    Druecken(Qt::RightButton, 10, 5);
    for (const QPoint& m : minen) {
        Druecken(Qt::RightButton, m.x(), m.y());
    }
    // 39 mines and 2 wrong flags.
    struct Schritt {
        const char* name;
        QPoint zelle;
        const char* minen;
        int rest;
    };
    const Schritt schritte[] = {
        {"falsche Fahne weg", {9, 5}, "Minen 0", 0},
        {"Fahne auf die letzte Mine", letzte, "Minen 0", -1},
        {"Fahne von der letzten Mine weg", letzte, "Minen 0", 0},
        {"zweite falsche Fahne weg", {10, 5}, "Minen 1", 1},
        {"wieder darauf", {10, 5}, "Minen 0", 0},
        {"die 41. Fahne", {11, 5}, "Minen 0", -1},
        {"und die 42.", {12, 5}, "Minen 0", -2},
        {"eine weniger", {12, 5}, "Minen 0", -1},
    };
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 0"));
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        Druecken(Qt::RightButton, s.zelle.x(), s.zelle.y());
        EXPECT_EQ(Label1.text().toStdString(), s.minen);
        EXPECT_EQ(w.Spiel().MinenRest, s.rest);
        EXPECT_EQ(LabelInfo.text(), QStringLiteral("Die Grundwacht beginnt!"));
        EXPECT_TRUE(NimmtDrueckeAn());
    }
}

// A cascade opens flagged cells and takes their flags back; the counter must show them
// again at once, or it would disagree with the board until the next flag.
TEST_F(Minenzaehler, KaskadeUeberFahnenSchreibtDenZaehlerNeu) {
    struct Fall {
        const char* name;
        std::vector<QPoint> fahnen;
        const char* vorher;
        const char* nachher;
    };
    std::vector<QPoint> vieleFahnen = Minen();
    vieleFahnen.pop_back();
    for (const QPoint p : {QPoint(3, 3), QPoint(2, 9), QPoint(12, 3), QPoint(12, 4)}) {
        vieleFahnen.push_back(p);
    }
    const Fall faelle[] = {
        {"Fahnen auf Leerem, am Rand und außerhalb",
         {{3, 3}, {6, 4}, {12, 3}},
         "Minen 37",
         "Minen 39"},
        {"danach immer noch zu viele Fahnen", vieleFahnen, "Minen 0", "Minen 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neuanfang(kSpielbrett);
        for (const QPoint& p : f.fahnen) {
            Druecken(Qt::RightButton, p.x(), p.y());
        }
        ASSERT_EQ(Label1.text().toStdString(), f.vorher);

        Druecken(Qt::LeftButton, 0, 0);

        EXPECT_EQ(Label1.text().toStdString(), f.nachher);
        EXPECT_FALSE(w.Spiel().Zelle(3, 3).Markiert);
        EXPECT_TRUE(w.Spiel().Zelle(3, 3).Offen);
        EXPECT_TRUE(w.Spiel().Zelle(12, 3).Markiert);
        const QImage bild = Gemalt();
        EXPECT_TRUE(ZelleZeigt(bild, 3, 3, '-'));
        EXPECT_TRUE(ZelleZeigt(bild, 6, 4, '3'));
        EXPECT_TRUE(ZelleZeigt(bild, 12, 3, 'F'));
    }
}

}  // namespace

namespace {

// The caption a label shows whenever a widget paints.
class TextBeimMalen : public QObject {
public:
    TextBeimMalen(QWidget& ziel, const QLabel& label) : QObject(&ziel), label_(label) {
        ziel.installEventFilter(this);
    }
    QStringList Texte() const { return texte_; }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            texte_.append(label_.text());
        }
        return false;
    }

private:
    const QLabel& label_;
    QStringList texte_;
};

// The counter's caption changes with the move, while the board's repaint is not held up by
// painting it: the board paints before the caption changes, the counter is held back while
// the press is handled and painted with the next frame, and then the screen shows it.
TEST_F(Minenzaehler, ZaehlerMaltNachDemBrett) {
    const auto aufDemBildschirm = [this] { return AufDemBildschirm(Label1, Label1.rect()); };
    const QImage vorher = aufDemBildschirm();
    int zaehlerGemalt = 0;
    int brettGemalt = 0;
    QStringList textBeimBrett;
    {
        EreignisZaehler zaehler(&Label1, QEvent::Paint);
        EreignisZaehler brett(&feld, QEvent::Paint);
        TextBeimMalen beimBrett(feld, Label1);
        QTest::mousePress(&feld, Qt::RightButton, {}, ZellMitte(9, 5));
        zaehlerGemalt = zaehler.Anzahl();
        brettGemalt = brett.Anzahl();
        textBeimBrett = beimBrett.Texte();
    }
    EXPECT_FALSE(Label1.updatesEnabled()) << "der Zähler malt nicht erst mit dem nächsten Bild";
    QTest::mouseRelease(&feld, Qt::RightButton, {}, ZellMitte(9, 5));
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 39"));
    EXPECT_GE(brettGemalt, 1);
    EXPECT_EQ(zaehlerGemalt, 0);
    EXPECT_EQ(textBeimBrett, QStringList(brettGemalt, QStringLiteral("Minen 40")));

    EXPECT_TRUE(QTest::qWaitFor([&] { return aufDemBildschirm() != vorher; }, 1000))
        << "der Zähler zeigt noch den alten Text";
    EXPECT_TRUE(Label1.updatesEnabled());
}

}  // namespace
