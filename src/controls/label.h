// A label: text in a font and colour, transparent or opaque, aligned, wrapped to its width or kept
// on one line and narrowed to fit it.
#pragma once

#include <QWidget>
#include <functional>

#include "controls/colors.h"

namespace controls {

class Label : public QWidget {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };
    // What becomes of a caption wider than the label: it wraps within the width, or it stays on
    // one line in a narrower font (see captionFont).
    enum class Overflow { Wrap, Narrow };

    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);
    Align alignment() const { return align_; }
    void setAlignment(Align align);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow overflow);
    // The font the caption is painted with: the label's own font, unless the caption must stay on
    // one line and does not fit the width in it. Then the font is narrowed, a percent at a time,
    // down to 75 % of its width, and below that made smaller as well, a quarter point at a time,
    // until the caption fits. A caption that fits in the label's font looks as it always has.
    QFont captionFont() const;

    // What screen readers read: the caption, unless the label is given a phrase that says in
    // words what its caption shows ("Total Money: $ 100.00" for a bare "$ 100.00"). The phrase
    // is asked each time the label is read, so it may read other labels too.
    using Phrase = std::function<QString(const QString& caption)>;
    void setSpokenPhrase(Phrase phrase);
    QString spokenText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    OleColor foreColor_ = kBlack;
    OleColor backColor_ = kSystemFace;
    bool transparent_ = false;
    Align align_ = Align::Left;
    Overflow overflow_ = Overflow::Wrap;
    Phrase phrase_;
};

}  // namespace controls
