// NumberCell: a small cell of a board drawn in one piece: a number, a second line under it, a
// colour, and marks that tell a pick and a drawn ball apart without their colours.
#pragma once

#include <QWidget>
#include <optional>

#include "controls/colors.h"
#include "controls/fonts.h"

namespace controls {

// Used where a window shows a board of its own, smaller than the game's: the statistics' map of
// how often each number was drawn, and a recorded game's card and draw. It takes no clicks and no
// focus. Screen readers read it as text, by the name it is given (setAccessibleName).
class NumberCell : public QWidget {
    Q_OBJECT
public:
    struct Look {
        OleColor back = kGreen;
        OleColor text = kBlack;
        // A frame inside the cell's edge, in the text's colour: a number the player picked.
        bool framed = false;
        // A ball of this colour filling the cell, the number on it: a number that was drawn. The
        // cell's colour and its frame show in the corners.
        std::optional<OleColor> ball;
        bool operator==(const Look&) const = default;
    };

    // The number in `font`, its detail in a font of the same face `detailShare` of its size.
    NumberCell(int number, const FontSpec& font, double detailShare, QWidget* parent = nullptr);

    int number() const { return number_; }
    const Look& look() const { return look_; }
    void setLook(const Look& look);
    // A line under the number in the smaller font, such as how often it was drawn; none when
    // empty.
    QString detail() const { return detail_; }
    void setDetail(const QString& detail);
    // The detail's font, at the zoom as the number's is.
    QFont detailFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    double detailShare_;
    Look look_;
    QString detail_;
};

}  // namespace controls
