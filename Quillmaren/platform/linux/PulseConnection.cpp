#include "platform/linux/PulseConnection.hpp"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <memory>
#include <utility>

PulseConnection::Lock::Lock(PulseConnection& connection)
    : m_loop(connection.m_loop && !pa_threaded_mainloop_in_thread(connection.m_loop) ? connection.m_loop : nullptr)
{
    if (m_loop)
        pa_threaded_mainloop_lock(m_loop);
}

PulseConnection::Lock::~Lock()
{
    if (m_loop)
        pa_threaded_mainloop_unlock(m_loop);
}

PulseConnection::PulseConnection(QByteArray server)
    : m_server(std::move(server)), m_applicationName(QCoreApplication::applicationName().toUtf8()),
      m_loop(pa_threaded_mainloop_new())
{
    if (m_applicationName.isEmpty())
        m_applicationName = "Quillmaren";
    if (!m_loop)
        return;
    pa_threaded_mainloop_set_name(m_loop, "org.quillmaren.Quillmaren.audio");
    if (pa_threaded_mainloop_start(m_loop) != 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

PulseConnection::~PulseConnection()
{
    if (!m_loop)
        return;
    {
        Lock lock(*this);
        m_waiting.clear();
        dropContext();
        // (After the end of the connection, which may post the end of a hung one.)
        m_posted.clear();
    }
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

QString PulseConnection::errorText(pa_context* context)
{
    return QString::fromUtf8(pa_strerror(context ? pa_context_errno(context) : PA_ERR_CONNECTIONREFUSED));
}

void PulseConnection::closeStream(pa_stream* stream)
{
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        // The server has not made the stream yet (it may hang): a disconnect now is refused, and
        // the stream it makes later would stay on the server, silent, until the program quits.
        // It is ended once the server has made it.
        pa_stream_set_state_callback(stream, &PulseConnection::closeOnceMade, this);
        return;
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
        forgetStreamsOfHungServer(stream);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

void PulseConnection::closeOnceMade(pa_stream* stream, void* self)
{
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        pa_stream_disconnect(stream); // ends in the terminated state, below
        return;
    }
    if (state != PA_STREAM_FAILED && state != PA_STREAM_TERMINATED)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    if (state == PA_STREAM_FAILED)
        static_cast<PulseConnection*>(self)->forgetStreamsOfHungServer(stream);
    pa_stream_unref(stream);
}

void PulseConnection::forgetStreamsOfHungServer(pa_stream* stream)
{
    // A stream that failed because the server did not answer in time may still be made when the
    // server comes to: then only the end of the whole connection ends it there. The next request
    // connects afresh.
    //
    // It ends on the next turn of the loop, not here inside the stream's callback: ending it
    // terminates every stream of the connection, this one too, and libpulse keeps calling a
    // failed stream's state callback (it can no longer be changed) — which would let the stream
    // go a second time.
    pa_context* context = pa_stream_get_context(stream);
    if (!context || pa_context_errno(context) != PA_ERR_TIMEOUT)
        return;
    std::shared_ptr<pa_context> held(pa_context_ref(context), &pa_context_unref);
    post(this, [held] { pa_context_disconnect(held.get()); }); // (nothing if it ended meanwhile)
}

void PulseConnection::whenReady(const void* owner, Ready ready, Failed failed)
{
    if (!m_loop) {
        failed(QStringLiteral("the sound server's thread could not start"));
        return;
    }
    const pa_context_state_t state = m_context ? pa_context_get_state(m_context) : PA_CONTEXT_UNCONNECTED;
    if (state == PA_CONTEXT_READY) {
        ready(m_context);
        return;
    }
    if (PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_UNCONNECTED) {
        m_waiting.push_back({owner, std::move(ready), std::move(failed)});
        return;
    }
    replaceContext();
    const pa_context_state_t now = m_context ? pa_context_get_state(m_context) : PA_CONTEXT_FAILED;
    if (!PA_CONTEXT_IS_GOOD(now)) {
        failed(errorText(m_context));
        return;
    }
    if (now == PA_CONTEXT_READY)
        ready(m_context);
    else
        m_waiting.push_back({owner, std::move(ready), std::move(failed)});
}

void PulseConnection::post(const void* owner, std::function<void()> work)
{
    if (!m_loop) {
        // No thread to run it: it runs here, and finds no connection.
        work();
        return;
    }
    m_posted.push_back({owner, std::move(work)});
    if (m_runScheduled)
        return;
    m_runScheduled = true;
    pa_mainloop_api_once(
        pa_threaded_mainloop_get_api(m_loop), [](pa_mainloop_api*, void* self) { static_cast<PulseConnection*>(self)->runPosted(); },
        this);
}

void PulseConnection::runPosted()
{
    m_runScheduled = false;
    // What runs may post and forget (and so change the list) meanwhile.
    while (!m_posted.empty()) {
        Work work = std::move(m_posted.front());
        m_posted.erase(m_posted.begin());
        work.run();
    }
}

void PulseConnection::forget(const void* owner)
{
    std::erase_if(m_waiting, [owner](const Request& request) { return request.owner == owner; });
    std::erase_if(m_posted, [owner](const Work& work) { return work.owner == owner; });
}

void PulseConnection::replaceContext()
{
    dropContext();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, m_applicationName.constData());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.quillmaren.Quillmaren");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), nullptr, properties);
    pa_proplist_free(properties);
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, &PulseConnection::stateChanged, this);
    // A server that cannot be reached fails here at once, and the context with it.
    pa_context_connect(m_context, m_server.isEmpty() ? nullptr : m_server.constData(), PA_CONTEXT_NOFLAGS, nullptr);
}

void PulseConnection::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseConnection::stateChanged(pa_context* context, void* self)
{
    auto* connection = static_cast<PulseConnection*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
        return;
    // The requests may ask again (and so change the list) while they are answered.
    std::vector<Request> waiting = std::exchange(connection->m_waiting, {});
    for (Request& request : waiting) {
        if (state == PA_CONTEXT_READY)
            request.ready(context);
        else
            request.failed(errorText(context));
    }
}
