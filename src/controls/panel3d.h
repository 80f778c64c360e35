// The 3-D panel: a clickable rectangle with outer and inner bevels and a caption in relief.
#pragma once

#include <QWidget>
#include <cstdint>

#include "controls/colors.h"

namespace controls {

class Panel3D : public QWidget {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The settings the board's cell looks write, by their own names.
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    std::int16_t BevelOuter() const { return bevelOuter_; }  // 0 none, 1 inset, 2 raised
    void setBevelOuter(std::int16_t bevel);
    std::int16_t BevelInner() const { return bevelInner_; }
    void setBevelInner(std::int16_t bevel);
    std::int16_t TextRelief() const { return textRelief_; }  // 0, 1, 2 raised, 3, 4 inset
    void setTextRelief(std::int16_t relief);
    // The second style setting: the colour of the bevels' shadow side, 0 dark grey, 1 black.
    std::int16_t ShadowStyle() const { return shadowStyle_; }
    void setShadowStyle(std::int16_t style);

    // Reports a click, as a click of the mouse does; keys and screen readers click through it.
    void click();

    // A panel given a focus policy is a keyboard control too: with the focus, Space, Enter and
    // Return click it. While it has the focus and its mark is shown, a black and white dashed
    // ring inside the bevels marks it; whoever drives the keyboard decides when the mark shows.
    bool focusMarkShown() const { return focusMarkShown_; }
    void setFocusMarkShown(bool shown);

    // A panel that is picked and unpicked by its clicks reads to screen readers as a check box,
    // checked while picked; any other panel reads as text.
    bool isCheckable() const { return checkable_; }
    void setCheckable(bool checkable);
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    OleColor backColor_ = kSystemFace;
    OleColor foreColor_ = kBlack;
    std::int16_t bevelOuter_ = 2;
    std::int16_t bevelInner_ = 0;
    std::int16_t textRelief_ = 0;
    std::int16_t shadowStyle_ = 1;
    bool pressed_ = false;
    bool focusMarkShown_ = false;
    bool checkable_ = false;
    bool checked_ = false;
};

}  // namespace controls
