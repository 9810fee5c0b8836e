#include "settings/KeepFiles.hpp"

#include "shelf/TrayDrop.hpp"

#include <QCoreApplication>
#include <QVariantMap>

namespace KeepFiles {

std::optional<qint64> parseAmount(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    qint64 amount = locale.toLongLong(trimmed, &ok);
    if (!ok)
        amount = QLocale::c().toLongLong(trimmed, &ok);
    if (!ok)
        return std::nullopt;
    return amount;
}

QVariantList choices()
{
    using Time = TrayDrop::FileStorageTime;
    QVariantList list;
    for (Time choice : {Time::oneHour, Time::oneDay, Time::twoDays, Time::threeDays, Time::oneWeek, Time::never, Time::custom})
        list.append(QVariantMap{{QStringLiteral("title"), TrayDrop::title(choice)}, {QStringLiteral("value"), int(choice)}});
    return list;
}

QVariantList units()
{
    using Unit = TrayDrop::CustomstorageTimeUnit;
    static const struct {
        Unit unit;
        const char* title;
    } all[] = {
        {Unit::hours, QT_TRANSLATE_NOOP("Localizable", "Hours")},
        {Unit::days, QT_TRANSLATE_NOOP("Localizable", "Days")},
        {Unit::weeks, QT_TRANSLATE_NOOP("Localizable", "Weeks")},
        {Unit::months, QT_TRANSLATE_NOOP("Localizable", "Months")},
        {Unit::years, QT_TRANSLATE_NOOP("Localizable", "Years")},
    };
    QVariantList list;
    for (const auto& entry : all) {
        list.append(QVariantMap{{QStringLiteral("title"), QCoreApplication::translate("Localizable", entry.title)},
                                {QStringLiteral("value"), int(entry.unit)}});
    }
    return list;
}

} // namespace KeepFiles
