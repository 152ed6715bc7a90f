#pragma once

#include <QLabel>

// A one-line label that makes do with the width it is given: a text too long
// for it is cut at the right end with "…", so that what shows is always the
// beginning of the text and never half a letter. text() stays the whole text;
// whoever sets it decides whether the tooltip repeats it (the status bar's
// labels do). Its minimum size is room for "…"; its size hint is the whole
// text, which a layout may give it or not.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The width the whole text needs, margins included.
    int wholeWidth() const;
    // The text is cut now.
    bool isElided() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the text is drawn.
    QRect textArea() const;
    int textWidth() const;
};
