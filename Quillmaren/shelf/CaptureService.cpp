#include "shelf/CaptureService.hpp"

#include <cstdio>

CaptureService::CaptureService(QObject* parent) : QObject(parent) {}

void CaptureService::grabText()
{
    std::fprintf(stderr, "[*] text capture is not available yet\n");
}

void CaptureService::capture(Work)
{
    std::fprintf(stderr, "[*] screen capture is not available yet\n");
}

void CaptureService::saveScreenshot(const QString&) {}
