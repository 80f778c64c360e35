// A label: text in a font and colour, transparent or opaque, aligned, wrapped to its width.
#pragma once

#include <QWidget>
#include <functional>

#include "controls/olecolor.h"

namespace controls {

class Label : public QWidget {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };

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
    OleColor foreColor_ = 0x00000000;
    OleColor backColor_ = 0x00C0C0C0;
    bool transparent_ = false;
    Align align_ = Align::Left;
    Phrase phrase_;
};

}  // namespace controls
