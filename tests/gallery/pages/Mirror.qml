import QtQuick
import Quillmaren
import "information"

// The mirror page: live (the fake camera's picture, mirrored), starting, access off, no camera,
// not asked yet, and live in the expanded panel.
Rectangle {
    width: 680
    height: column.implicitHeight + 24
    color: "#4a5866"

    Column {
        id: column
        x: 12
        y: 12
        spacing: 12

        PageFrame {
            caption: "live, mirrored"
            Staged {
                id: live
                pageName: "mirror"
                onPrepare: fixture.setCamera({ permission: "granted", live: true })
                page: MirrorView { camera: live.fixture.services.camera; vm: live.fixture.vm }
            }
        }
        PageFrame {
            caption: "starting"
            Staged {
                id: starting
                pageName: "mirror"
                onPrepare: fixture.setCamera({ permission: "granted", live: false })
                page: MirrorView { camera: starting.fixture.services.camera; vm: starting.fixture.vm }
            }
        }
        PageFrame {
            caption: "access off"
            Staged {
                id: denied
                pageName: "mirror"
                onPrepare: fixture.setCamera({ permission: "denied" })
                page: MirrorView { camera: denied.fixture.services.camera; vm: denied.fixture.vm }
            }
        }
        PageFrame {
            caption: "no camera"
            Staged {
                id: absent
                pageName: "mirror"
                onPrepare: fixture.setCamera({ permission: "granted", present: false })
                page: MirrorView { camera: absent.fixture.services.camera; vm: absent.fixture.vm }
            }
        }
        PageFrame {
            caption: "not asked yet"
            Staged {
                id: notAsked
                pageName: "mirror"
                onPrepare: fixture.setCamera({ permission: "notDetermined" })
                page: MirrorView { camera: notAsked.fixture.services.camera; vm: notAsked.fixture.vm }
            }
        }
        PageFrame {
            caption: "expanded: the picture fills the page, flipped"
            pageHeight: 300
            Staged {
                id: wide
                pageName: "mirror"
                onPrepare: {
                    fixture.setCamera({ permission: "granted", live: true });
                    fixture.vm.isExpanded = true;
                    fixture.services.camera.toggleMirrored();
                }
                page: MirrorView { camera: wide.fixture.services.camera; vm: wide.fixture.vm }
            }
        }
    }
}
