#pragma once

/// What the offers read and write of the special event.
///
/// TODO: route each of these to `EventInit` (its `IsInitialized`, `TimeToEvent`, `TimedOutEvent`, `CanOpenEvent`,
/// `AllowDropOut`, `daysBeforeEventEndCheckpoint`, `FLAG_HAVE_NEW_AIRCRAFT`, and `CurrentMode` = `NONE`) once the
/// special event service is in the game. Until then they follow the event's dates in the progress cache.
namespace OfferEvent {

bool IsInitialized();
/// Seconds until the event ends, -1 once it has.
int TimeToEvent();
/// The event has not started or is over.
bool TimedOutEvent();
void SetTimedOutEvent(bool value);
bool CanOpenEvent();
bool AllowDropOut();
/// Days before the end from which the end-of-event offer shows.
int DaysBeforeEventEndCheckpoint();
/// The event's aircraft was owned already when the event came.
bool HaveNewAircraft();
/// The menu is not a play.
void EnterMenu();

}  // namespace OfferEvent
