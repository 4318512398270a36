#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Fixture {

// Permissions do not stop root, and CI runs as root. For the life of this object the
// effective user is "nobody", so that a folder without write permission or a file without
// read permission refuses as it does for everybody else. Files and folders made before
// stay root's. The group stays root's too, so a folder another user is to write in needs
// the group's write permission as well as everybody's. Another user id than nobody's stands
// for a second account (one after the other, never nested).
class Unprivileged
{
public:
    static constexpr unsigned Nobody = 65534;

    explicit Unprivileged(unsigned user = Nobody)
    {
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            m_switched = seteuid(uid_t(user)) == 0;
        m_effective = geteuid() != 0;
#else
        Q_UNUSED(user);
#endif
    }
    ~Unprivileged()
    {
#ifdef Q_OS_UNIX
        if (m_switched && seteuid(0) != 0)
            qFatal("cannot become root again");
#endif
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    // False when permissions would not be honoured (root that could not switch).
    bool effective() const
    {
        return m_effective;
    }

private:
    bool m_switched = false;
    bool m_effective = false;
};

} // namespace Fixture
