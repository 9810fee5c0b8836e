// The settings' gallery pages: the restart alert the language switch offers, drawn as the
// desktop draws the dialog, so it can be looked at beside the pages.
#include "shell/LanguageSwitch.hpp"
#include "shell/RestartAlert.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace {

class RestartAlertShot : public QQuickPaintedItem {
public:
    explicit RestartAlertShot(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent)
    {
        const auto box = RestartAlert::createMessageBox(LanguageSwitch::restartMessage());
        box->adjustSize();
        m_shot = box->grab();
        setImplicitSize(m_shot.width(), m_shot.height());
    }

    void paint(QPainter* painter) override { painter->drawPixmap(0, 0, m_shot); }

private:
    QPixmap m_shot;
};

void registerSettingsGalleryTypes()
{
    qmlRegisterType<RestartAlertShot>("QuillmarenTesting", 1, 0, "RestartAlertShot");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSettingsGalleryTypes)
