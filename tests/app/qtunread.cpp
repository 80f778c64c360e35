// qtunread: builds QApplication from its arguments and prints, one a line, those that Qt left
// unread, for the test that holds the command line's list of Qt's options against Qt itself.
#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    for (int i = 1; i < argc; ++i) {
        std::printf("%s\n", argv[i]);
    }
    return 0;
}
