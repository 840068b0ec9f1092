#include "asanyuser.h"

#include <QtGlobal>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

void actAsAnyUser()
{
    // The capabilities that let a process pass over a file's permissions. access(2) asks the
    // permitted set, open(2) the effective one: both lose them.
    constexpr unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &head, data) != 0)
        qFatal("the capabilities of this process cannot be read");
    data[0].effective &= ~overrides;
    data[0].permitted &= ~overrides;
    data[0].inheritable &= ~overrides;
    if (::syscall(SYS_capset, &head, data) != 0)
        qFatal("the capabilities of this process cannot be lowered");
}
