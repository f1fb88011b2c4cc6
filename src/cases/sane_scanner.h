#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace zelvar {

// The scanners of the machine through SANE: the devices there are, and
// one page acquired from one of them as an image. No widgets: the preview
// window asks, this class talks to the library.
//
// SANE is initialised while at least one SaneScanner exists. Which
// backends it loads follows SANE's own configuration (SANE_CONFIG_DIR).
class SaneScanner
{
public:
    struct Device
    {
        QString name;    // what sane_open takes, "test:0"
        QString vendor;
        QString model;
        QString type;
        QString title() const;  // "Noname frontend-tester (test:0)"
    };

    // What one acquired page is, as the device described it before
    // sending it (sane_get_parameters) and as it came.
    struct Page
    {
        QImage image;
        QSize reported;  // pixels per line x lines; lines -1 when unknown beforehand
        int dpi = 0;     // 0 when the device has no resolution option
    };

    SaneScanner();
    ~SaneScanner();
    SaneScanner(const SaneScanner &) = delete;
    SaneScanner &operator=(const SaneScanner &) = delete;

    // False when the library could not start; reason() says why.
    bool isAvailable() const;
    QString reason() const { return m_reason; }

    // The devices found now (local ones and, unless localOnly, those of
    // the network backends).
    QList<Device> devices(bool localOnly = false);

    // Resolution asked of the device for the next page, snapped to what it
    // offers; 0 keeps the device's own setting.
    void setResolution(int dpi) { m_dpi = dpi; }
    int resolution() const { return m_dpi; }

    // Opens the device, reads one page and closes it. nullopt with the
    // reason in *failure (in the user's language) when it cannot.
    std::optional<Page> acquire(const QString &deviceName, QString *failure = nullptr);

private:
    QString m_reason;
    int m_dpi = 200;
    bool m_initialised = false;
};

} // namespace zelvar
