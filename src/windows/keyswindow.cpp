// The keys window's frame, sized to its list, the two columns of the list and its return button.
#include "windows/keyswindow.h"

#include "controls/colors.h"
#include "controls/controlbuilders.h"

namespace windows {

namespace {
using Align = controls::Label::Align;
using controls::makeLabel;
using namespace controls::colors;

constexpr controls::FontSpec kKeyFont{"MS Sans Serif", 8.25, true};
constexpr controls::FontSpec kWhatFont{"MS Sans Serif", 8.25, false};

// In twips, as the other windows are laid out: the title, then one line a row, then the button.
constexpr int kWidth = 6720;
constexpr int kFirstRowTop = 600;
constexpr int kRowHeight = 270;
constexpr int kKeysLeft = 120;
constexpr int kKeysWidth = 2280;
constexpr int kWhatLeft = 2520;
constexpr int kWhatWidth = 4080;
constexpr int kButtonWidth = 3015;
constexpr int kButtonHeight = 495;

int heightFor(qsizetype rows) {
    return kFirstRowTop + static_cast<int>(rows) * kRowHeight + 240 + kButtonHeight + 240;
}
}  // namespace

KeysWindow::KeysWindow(QWidget* mainWindow, const QList<KeyRow>& rows)
    : SecondaryWindow(mainWindow, {"Vantry Keys", 1500, 1455, kWidth, heightFor(rows.size()),
                                   kSystemFace, true}) {
    makeLabel(this, {120, 0, 2295, 495, "Keys:", kBlack, Align::Left, std::nullopt, kTitleFont});
    int top = kFirstRowTop;
    for (const KeyRow& row : rows) {
        controls::Label* keys = makeLabel(this, {kKeysLeft, top, kKeysWidth, kRowHeight, "", kBlue,
                                                 Align::Left, std::nullopt, kKeyFont});
        keys->setCaption(row.keys);
        controls::Label* what = makeLabel(this, {kWhatLeft, top, kWhatWidth, kRowHeight, "", kBlack,
                                                 Align::Left, std::nullopt, kWhatFont});
        what->setCaption(row.what);
        keyLabels.append(keys);
        whatLabels.append(what);
        top += kRowHeight;
    }
    returnButton = controls::makeButton(this, {(kWidth - kButtonWidth) / 2, top + 240, kButtonWidth,
                                               kButtonHeight, "Return To Game"});
}

}  // namespace windows
