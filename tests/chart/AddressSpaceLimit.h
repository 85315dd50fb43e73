#pragma once
// The address space this process uses now plus `headroom`, as `ulimit -v` limits it, until the
// guard goes. The headroom is all a call may take: memory that earlier work freed but the heap
// kept would otherwise come on top of it, and a test's outcome would hang on what ran before it.
// So the heap gives back what it can, and the guard holds the rest while it lasts. (AddressSanitizer
// reserves more address space than any such limit: tests that use it run in the normal build only.)

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace zenttest {

// Every thread takes its memory from the one heap the guard holds: a thread's own heap keeps
// address space reserved that it fills without a new mapping, under any limit.
inline const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;

class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::size_t headroom) {
        getrlimit(RLIMIT_AS, &saved_);
        HoldFreeHeap();
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        rlimit limited = saved_;
        limited.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + headroom;
        setrlimit(RLIMIT_AS, &limited);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    struct Free {
        void operator()(void* block) const { std::free(block); }
    };

    // Takes the heap's free chunks, large blocks first; a block the free chunks cannot give (the
    // heap would grow, or map it apart) goes back at once, and smaller ones are tried.
    void HoldFreeHeap() {
        malloc_trim(0);
        for (std::size_t block = std::size_t{64} << 20; block >= 4096; block /= 2) {
            for (;;) {
                const struct mallinfo2 before = mallinfo2();
                std::unique_ptr<void, Free> taken(std::malloc(block));
                const struct mallinfo2 after = mallinfo2();
                if (!taken || after.arena != before.arena || after.hblkhd != before.hblkhd) {
                    break;
                }
                held_.push_back(std::move(taken));
            }
        }
        malloc_trim(0);
    }

    rlimit saved_{};
    std::vector<std::unique_ptr<void, Free>> held_;
};

} // namespace zenttest
