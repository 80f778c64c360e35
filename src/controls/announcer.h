// Announcer: words for screen readers that the window does not show, such as the outcome of a
// game once it ends.
#pragma once

#include <QWidget>

namespace controls {

// A control of no size that paints nothing and takes no clicks and no focus. Screen readers read
// it as text named by its words, and hear each announcement as a change of that name, as they
// hear the banner's messages; the same words twice in a row are told twice.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);

    QString words() const { return words_; }
    void announce(const QString& words);
    // No words, so that nothing stale is read back; nothing is told.
    void clear();

private:
    QString words_;
};

}  // namespace controls
