#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>

class QLabel;

// A label's caption that sizes the label to itself, keeping its left edge. QLabel lays its
// text out three times to find that size; a counter shows the same few texts again and again,
// so the size found for each is kept, as long as the label's font stays the same.
class CaptionSizer {
public:
    explicit CaptionSizer(QLabel& label) : label_(label) {}

    void setText(const QString& text);

private:
    QLabel& label_;
    QFont font_;
    QHash<QString, QSize> sizes_;
};
