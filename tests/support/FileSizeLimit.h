#pragma once
// A full disk, as a print meets it, without a small file system to fill: while one of these
// lives, no file of the process grows past `bytes` (the writes past it fail, as on a disk with
// no room left). The signal such a write raises is ignored meanwhile, so that the writer sees
// only the failed write.
#include <csignal>
#include <sys/resource.h>

namespace vp::test {

class FileSizeLimit
{
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_set = getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = m_set && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set) setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit holds: a test that cannot set it has nothing to show.
    bool isSet() const { return m_set; }

  private:
    rlimit m_before{};
    bool m_set = false;
    void (*m_handler)(int) = SIG_DFL;
};

} // namespace vp::test
