#include "tools/planning/NotesService.hpp"

NotesService::NotesService(QObject* parent) : QObject(parent) {}

void NotesService::flush() {}
