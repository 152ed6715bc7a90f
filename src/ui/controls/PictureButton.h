#pragma once

#include <QPushButton>

// A push button whose picture sits `margin` pixels from its left edge with
// the caption 4 pixels after it, instead of both being centred. A margin of
// -1 centres picture and caption as QPushButton does.
class PictureButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin)

public:
    // Pixels between the picture and the caption.
    static constexpr int kSpacing = 4;

    explicit PictureButton(QWidget *parent = nullptr);

    int margin() const { return m_margin; }
    void setMargin(int margin);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_margin = -1;
};
