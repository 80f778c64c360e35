// Tests of ReadAhead: a small read fills the whole block, so that the chunk search's many small
// reads cost one read of the file a block.
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include "sound/readahead.h"
#include "wavbytes.h"

using sound::ReadAhead;
using testsupport::pattern;

namespace {

constexpr auto kBlock = static_cast<qsizetype>(ReadAhead::kBlockBytes);

// A file of the test's own, open for reading as long as the object lives.
class OpenFile {
public:
    OpenFile(const QTemporaryDir& dir, const QByteArray& bytes)
        : path_(testsupport::writeFile(dir, QStringLiteral("file.bin"), bytes)),
          fd_(::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    int fd_;
};

QByteArray bytesOf(std::span<const std::uint8_t> view) {
    return QByteArray(reinterpret_cast<const char*>(view.data()),
                      static_cast<qsizetype>(view.size()));
}

}  // namespace

class TstReadAhead : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void smallReadFillsTheBlock_data();
    void smallReadFillsTheBlock();
    void readsInsideTheBlockComeFromIt();
};

void TstReadAhead::smallReadFillsTheBlock_data() {
    QTest::addColumn<qsizetype>("fileBytes");
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<int>("count");
    QTest::addColumn<qsizetype>("viewBytes");  // 0: the read fails
    QTest::newRow("a header at the start: a whole block")
        << 3 * kBlock << qsizetype{0} << 8 << kBlock;
    QTest::newRow("a header anywhere: a whole block from there")
        << 3 * kBlock << kBlock + 12345 << 8 << kBlock;
    QTest::newRow("near the end: what the file holds")
        << kBlock + 100 << kBlock << 8 << qsizetype{100};
    QTest::newRow("a file smaller than a block: all of it")
        << qsizetype{5000} << qsizetype{0} << 8 << qsizetype{5000};
    QTest::newRow("fewer bytes left than asked: nothing")
        << qsizetype{5000} << qsizetype{4996} << 8 << qsizetype{0};
    QTest::newRow("more than a block asked: nothing")
        << 3 * kBlock << qsizetype{0} << int(kBlock + 1) << qsizetype{0};
}

// The view holds the file's bytes from the offset to the end of the block read there, however
// few were asked for.
void TstReadAhead::smallReadFillsTheBlock() {
    QFETCH(qsizetype, fileBytes);
    QFETCH(qsizetype, offset);
    QFETCH(int, count);
    QFETCH(qsizetype, viewBytes);
    QTemporaryDir dir;
    const QByteArray bytes = pattern(int(fileBytes));
    const OpenFile file(dir, bytes);
    QVERIFY(file.fd() >= 0);
    ReadAhead ahead;

    const auto view = ahead.bytesFrom(file.fd(), static_cast<std::uint64_t>(offset),
                                      static_cast<std::size_t>(count));

    QCOMPARE(static_cast<qsizetype>(view.size()), viewBytes);
    QCOMPARE(bytesOf(view), bytes.mid(offset, viewBytes));
}

// Once a block is read, reads inside it take its bytes without reading the file again, until
// forget(): a file changed meanwhile shows its old bytes there, and its new ones after forget().
void TstReadAhead::readsInsideTheBlockComeFromIt() {
    QTemporaryDir dir;
    const QByteArray bytes = pattern(int(2 * kBlock));
    const OpenFile file(dir, bytes);
    QVERIFY(file.fd() >= 0);
    ReadAhead ahead;
    QCOMPARE(ahead.bytesFrom(file.fd(), 0, 8).size(), ReadAhead::kBlockBytes);

    const QByteArray changed(16, '\x5a');
    QFile writer(file.path());
    QVERIFY(writer.open(QIODevice::ReadWrite));
    QVERIFY(writer.seek(1000));
    QCOMPARE(writer.write(changed), changed.size());
    writer.close();

    QCOMPARE(bytesOf(ahead.bytesFrom(file.fd(), 1000, 16)).left(16), bytes.mid(1000, 16));
    ahead.forget();
    QCOMPARE(bytesOf(ahead.bytesFrom(file.fd(), 1000, 16)).left(16), changed);
}

QTEST_APPLESS_MAIN(TstReadAhead)
#include "tst_readahead.moc"
