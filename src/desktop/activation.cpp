// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/activation.h"

#include <QString>
#include <QtGlobal>
#include <string>
#include <utility>

namespace tavrolo::desktop {

namespace {

constexpr char kActivationTokenKey[] = "activation-token";
constexpr char kStartupIdKey[] = "desktop-startup-id";
constexpr char kActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

}  // namespace

QVariantMap ActivationPlatformData(const Environment& environment) {
    QVariantMap data;
    for (const auto& [key, variable] : {std::pair{kActivationTokenKey, kActivationTokenVariable},
                                        std::pair{kStartupIdKey, "DESKTOP_STARTUP_ID"}}) {
        const std::string value = environment(variable);
        if (!value.empty()) {
            data.insert(QLatin1String(key), QString::fromStdString(value));
        }
    }
    return data;
}

void RaiseWithActivation(const QVariantMap& platformData, const std::function<void()>& raise) {
    const QString token = platformData.value(QLatin1String(kActivationTokenKey)).toString();
    if (token.isEmpty()) {
        raise();
        return;
    }
    qputenv(kActivationTokenVariable, token.toUtf8());
    raise();
    qunsetenv(kActivationTokenVariable);
}

}  // namespace tavrolo::desktop
