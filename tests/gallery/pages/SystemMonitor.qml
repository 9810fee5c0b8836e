import QtQuick
import Quillmaren
import "information"

// The system monitor page after a minute of readings: on battery, charging, and a machine without
// a battery with a nearly full disk.
Rectangle {
    id: gallery

    width: 680
    height: column.implicitHeight + 24
    color: "#4a5866"

    function loads(base, swing) {
        const values = [];
        for (let i = 0; i < 60; ++i)
            values.push(Math.max(0, Math.min(1, base + swing * Math.sin(i / 5) + 0.05 * Math.sin(i * 1.7))));
        return values;
    }
    function rates(base) {
        const values = [];
        for (let i = 0; i < 60; ++i)
            values.push(base * (1 + Math.sin(i / 4)) + (i % 13 === 0 ? 4 * base : 0));
        return values;
    }

    Column {
        id: column
        x: 12
        y: 12
        spacing: 12

        PageFrame {
            caption: "on battery (15 %, 1:05 left)"
            pageHeight: 186
            Staged {
                id: onBattery
                pageName: "system"
                onPrepare: fixture.sampleSystem({ cpu: gallery.loads(0.42, 0.2), memoryUsed: 8.6e9, memoryTotal: 17.2e9,
                                                  diskUsed: 289e9, diskTotal: 500e9, down: gallery.rates(150000), up: 1500,
                                                  battery: { fraction: 0.15, charging: false, onAC: false, minutes: 65 } })
                page: SystemView { system: onBattery.fixture.services.system }
            }
        }
        PageFrame {
            caption: "charging (76 %, 2:05 to full), busy processor, memory nearly full"
            pageHeight: 186
            Staged {
                id: charging
                pageName: "system"
                onPrepare: fixture.sampleSystem({ cpu: gallery.loads(0.9, 0.08), memoryUsed: 15.8e9, memoryTotal: 16e9,
                                                  diskUsed: 120e9, diskTotal: 1000e9, down: gallery.rates(400), up: 999999,
                                                  battery: { fraction: 0.76, charging: true, onAC: true, minutes: 125 } })
                page: SystemView { system: charging.fixture.services.system }
            }
        }
        PageFrame {
            caption: "no battery, disk nearly full, a quiet network"
            pageHeight: 186
            Staged {
                id: desktop
                pageName: "system"
                onPrepare: fixture.sampleSystem({ cpu: [0.1, 0.125], memoryUsed: 2e9, memoryTotal: 32e9,
                                                  diskUsed: 960e9, diskTotal: 1000e9, down: [0, 512], up: 0 })
                page: SystemView { system: desktop.fixture.services.system }
            }
        }
    }
}
