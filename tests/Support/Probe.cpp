/*
 * Gives the probe's fields and operations their names in the schema, and gathers the notes of all
 * probes in one journal, in the order they are written.
 */
#include "Support/Probe.h"

#include "Engine/Scene/Describe.h"

namespace {

std::vector<std::string> journal;

}  // namespace

REGISTER_COMPONENT(Probe);

void Probe::Describe(Engine::Schema<Probe>& schema) {
  schema.Field("number", &Probe::number);
  schema.Field("text", &Probe::text);
  schema.Field("mood", &Probe::mood);
  schema.Field("buddy", &Probe::buddy);
  schema.Field("objects", &Probe::objects);
  schema.Field("spawn", &Probe::spawn);
  schema.Field("fired", &Probe::fired);
  schema.Field("counted", &Probe::counted);
  schema.Operation("Note", &Probe::Note);
  schema.Operation("Add", &Probe::Add);
  schema.Operation("Befriend", &Probe::Befriend);
}

// Empties the journal as it hands it over, so no line is returned twice.
std::vector<std::string> Probe::TakeJournal() { return std::exchange(journal, {}); }

void Probe::Note(const std::string& what) { journal.push_back(Owner().Name() + " " + what); }

void Probe::OnUpdate() {
  // Counted before the callback, which therefore sees 1 on the first update.
  ++updates;
  if (onUpdate) onUpdate();
}
