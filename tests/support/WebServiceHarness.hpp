#pragma once

#include "FakeHttpServer.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "platform/WebClient.hpp"
#include "storage/UserDefaults.hpp"
#include "TemporaryHome.hpp"
#include "tools/information/WebServiceContext.hpp"

#include <QLocale>

// What a test of a web service builds the service from: a scratch home, a local HTTP server,
// virtual time, a scratch user-defaults file, saves that run at once, the real web client and the
// United States as the user's region (change `region` to try another).
struct WebServiceHarness {
    TemporaryHome home;
    FakeHttpServer server;
    ManualScheduler time;
    UserDefaults defaults{home.configHome() + QStringLiteral("/web.conf")};
    InlineWorkQueue saves;
    WebClient web{time};
    QLocale region{QLocale::English, QLocale::UnitedStates};

    // Points the service address under `key` at the local server.
    void pointAt(const char* key) { defaults.setValue(QString::fromLatin1(key), server.url().toString()); }

    WebServiceContext context()
    {
        WebServiceContext context;
        context.web = &web;
        context.scheduler = &time;
        context.clock = &time;
        context.defaults = &defaults;
        context.saves = &saves;
        context.region = [this] { return region; };
        return context;
    }

    // The file below the support folder, as the service wrote it.
    QByteArray file(const QString& relativePath) const;
    void writeFile(const QString& relativePath, const QByteArray& bytes) const;
};
