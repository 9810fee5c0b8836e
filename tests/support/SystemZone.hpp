#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

// Sets TZ, the system's time zone, for one test and puts the previous value back.
class SystemZone {
public:
    explicit SystemZone(const char* zone) : m_had(std::getenv("TZ") != nullptr)
    {
        if (m_had)
            m_previous = std::getenv("TZ");
        setenv("TZ", zone, 1);
        tzset();
    }
    ~SystemZone()
    {
        if (m_had)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    SystemZone(const SystemZone&) = delete;
    SystemZone& operator=(const SystemZone&) = delete;

private:
    bool m_had;
    std::string m_previous;
};
