#include "stock/data/PhotoReader.h"

#include "core/data/Log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Readings stuck on a share that does not answer: past a few, no more are
// started, so that they cannot pile up.
std::atomic_int g_running{0};
constexpr int kMostRunning = 8;

} // namespace

struct PhotoReader::Job {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    PhotoFile::Picture picture;
};

PhotoReader::PhotoReader(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &PhotoReader::poll);
}

PhotoReader::~PhotoReader()
{
    cancel();
}

void PhotoReader::cancel()
{
    m_timer.stop();
    m_job.reset();
    m_done = nullptr;
}

void PhotoReader::start(const QString& path, qint64 shownPixels, Done done)
{
    cancel();
    if (g_running.load() >= kMostRunning) {
        qCWarning(lcNidoteca, "photograph not read, earlier readings still wait for their files: %s", qUtf8Printable(path));
        PhotoFile::Picture refused;
        refused.error = tr("as leituras anteriores de imagens ainda não acabaram");
        done(refused);
        return;
    }
    auto job = std::make_shared<Job>();
    ++g_running;
    std::thread([job, path, shownPixels] {
        PhotoFile::Picture picture = PhotoFile::read(path, shownPixels);
        {
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->picture = std::move(picture);
            job->done = true;
        }
        job->finished.notify_all();
        --g_running;
    }).detach();

    {
        std::unique_lock<std::mutex> lock(job->mutex);
        if (job->finished.wait_for(lock, std::chrono::milliseconds(WaitMs), [&] { return job->done; })) {
            const PhotoFile::Picture picture = job->picture;
            lock.unlock();
            done(picture);
            return;
        }
    }
    m_job = std::move(job);
    m_done = std::move(done);
    m_clock.start();
    m_timer.start();
}

void PhotoReader::poll()
{
    if (!m_job)
        return;
    PhotoFile::Picture picture;
    bool done = false;
    {
        const std::lock_guard<std::mutex> lock(m_job->mutex);
        done = m_job->done;
        if (done)
            picture = m_job->picture;
    }
    if (!done) {
        if (m_clock.elapsed() < TimeLimitMs)
            return;
        qCWarning(lcNidoteca, "photograph not read within %d s, given up", TimeLimitMs / 1000);
        picture.error = tr("o ficheiro não foi lido em %1 segundos").arg(TimeLimitMs / 1000);
    }
    hand(picture);
}

void PhotoReader::hand(const PhotoFile::Picture& picture)
{
    Done done = std::move(m_done);
    cancel();
    if (done)
        done(picture);
}
