// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a running clock on the session bus, for the tests of one
// clock per desktop: it holds the application id's name and serves
// org.freedesktop.Application's Activate at the id's path, as the clock does,
// and writes "serving" once it does. What it does when asked to the front:
//   answering  answers, and writes the call's platform data as one line,
//              "activate KEY=VALUE ...", its keys in order;
//   ending     behaves as a clock that is just ending: it gives up the name,
//              then fails the call.
// Usage: tavrolo_stand_in_clock answering|ending APP-ID
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>
#include <utility>

namespace {

class StandInClock final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    StandInClock(bool ending, QString name) : ending_(ending), name_(std::move(name)) {}

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData) {
        if (ending_) {
            connection().unregisterService(name_);
            sendErrorReply(QDBusError::Failed, QStringLiteral("the clock is ending"));
            return;
        }
        QStringList fields;
        for (auto it = platformData.cbegin(); it != platformData.cend(); ++it) {
            fields << it.key() + QLatin1Char('=') + it.value().toString();
        }
        std::printf("activate %s\n", qPrintable(fields.join(QLatin1Char(' '))));
        std::fflush(stdout);
    }

private:
    bool ending_;
    QString name_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 ||
        (arguments[1] != QLatin1String("answering") && arguments[1] != QLatin1String("ending"))) {
        std::fputs("usage: tavrolo_stand_in_clock answering|ending APP-ID\n", stderr);
        return 2;
    }
    const QString name = arguments[2];
    QString path = QLatin1Char('/') + name;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    StandInClock clock(arguments[1] == QLatin1String("ending"), name);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(path, &clock, QDBusConnection::ExportScriptableSlots) ||
        !bus.registerService(name)) {
        std::fprintf(stderr, "cannot serve %s: %s\n", qPrintable(name),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    std::puts("serving");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "stand_in_clock.moc"
