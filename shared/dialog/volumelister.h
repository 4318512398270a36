#pragma once

#include <QString>
#include <QVector>

class QFileInfo;

// The drives of the test file dialog. On Windows these are the drive letters; elsewhere the
// mounted volumes a person keeps files on, the root "/" first. A test hands the dialog a
// lister of its own, so that a volume that is not ready can be presented.
class VolumeLister
{
public:
    struct Volume
    {
        QString root; // with "/" separators, ending in one: "/", "/media/usb/", "C:/"
        QString label;
    };

    virtual ~VolumeLister() = default;
    // Elsewhere than on Windows the root "/" comes first.
    virtual QVector<Volume> volumes() const = 0;
    // False when the volume cannot be entered now: no medium, not mounted, not readable.
    virtual bool isReady(const QString &root) const = 0;

    // How this platform's file system compares folder names: Windows ignores letter case.
    static Qt::CaseSensitivity nameCase();
    // Whether a folder can be listed and entered by this program.
    static bool canEnter(const QFileInfo &folder);
    // Whether the folder (with "/" separators) lies on the volume of that root.
    static bool liesOn(const QString &folder, const QString &root);
    // The path with a "/" at its end, as a volume's root is written.
    static QString asRoot(QString path);
};

class SystemVolumeLister : public VolumeLister
{
public:
    QVector<Volume> volumes() const override;
    bool isReady(const QString &root) const override;
};
