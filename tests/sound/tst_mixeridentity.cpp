// Tests of the environment that names the game's sound in the mixer: what is set for each sound
// client library, and that whatever the user set already is kept.
#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>

#include "sound/mixeridentity.h"

namespace {

const char* const kPulseIcon = "PULSE_PROP_application.icon_name";
const char* const kPulseRole = "PULSE_PROP_media.role";
const char* const kPipeWireProps = "PIPEWIRE_PROPS";

}  // namespace

class TstMixerIdentity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userSettingsWin_data();
    void userSettingsWin();
};

// `userVariable` is set to `userValue` before the call, as the user's own environment would
// have it; every other variable is unset.
void TstMixerIdentity::userSettingsWin_data() {
    QTest::addColumn<QByteArray>("userVariable");
    QTest::addColumn<QByteArray>("userValue");

    QTest::newRow("nothing set") << QByteArray() << QByteArray();
    QTest::newRow("the user's icon for PulseAudio") << QByteArray(kPulseIcon) << QByteArray("mine");
    QTest::newRow("the user's role for PulseAudio")
        << QByteArray(kPulseRole) << QByteArray("music");
    QTest::newRow("the user's properties for PipeWire")
        << QByteArray(kPipeWireProps) << QByteArray("{ node.latency = 1024/48000 }");
    QTest::newRow("an empty value is the user's too")
        << QByteArray(kPipeWireProps) << QByteArray("");
}

void TstMixerIdentity::userSettingsWin() {
    QFETCH(QByteArray, userVariable);
    QFETCH(QByteArray, userValue);
    for (const char* name : {kPulseIcon, kPulseRole, kPipeWireProps}) {
        qunsetenv(name);
    }
    if (!userVariable.isEmpty()) {
        qputenv(userVariable.constData(), userValue);
    }

    sound::setMixerEnvironment();

    auto expect = [&](const char* name, const QByteArray& ours) {
        const QByteArray wanted = userVariable == name ? userValue : ours;
        QVERIFY2(qEnvironmentVariableIsSet(name), name);
        QCOMPARE(qgetenv(name), wanted);
    };
    expect(kPulseIcon, sound::kMixerIconName);
    expect(kPulseRole, sound::kMixerPulseStreamRole);
    if (userVariable == kPipeWireProps) {
        expect(kPipeWireProps, userValue);
    } else {
        // PipeWire reads it as a JSON object; one it cannot read would add nothing, silently.
        QJsonParseError error{};
        const QJsonDocument props = QJsonDocument::fromJson(qgetenv(kPipeWireProps), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(props.object(),
                 QJsonObject({{"application.icon-name", QString(sound::kMixerIconName)}}));
    }
}

QTEST_GUILESS_MAIN(TstMixerIdentity)
#include "tst_mixeridentity.moc"
