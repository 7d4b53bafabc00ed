#pragma once

namespace ornGui {

// Something that shows how far a long operation has come, in percent.
class ProgressService {
public:
    virtual ~ProgressService();

    unsigned progress() const { return m_progress; }
    // Values above 100 are taken as 100.
    void progress(unsigned percent);

protected:
    ProgressService() = default;
    ProgressService(const ProgressService&) = default;
    ProgressService& operator=(const ProgressService&) = default;

private:
    // Shows the value that progress() now returns.
    virtual void progressImpl() = 0;

    unsigned m_progress = 0;
};

}  // namespace ornGui
