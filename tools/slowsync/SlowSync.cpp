// Preloaded into a program, it makes every sync take 50 ms longer, as on a busy laptop disk, an SD card
// or a network home folder.
#include <cerrno>
#include <dlfcn.h>
#include <time.h>

namespace {

constexpr long DelayNanoseconds = 50'000'000;

template <class Call>
Call Next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

void Delay() {
    timespec left{0, DelayNanoseconds};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace

extern "C" int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    Delay();
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    Delay();
    return next(fd);
}
