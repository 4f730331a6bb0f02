#pragma once

/// The two lucky boxes: "elite wingman" and "elite aircraft".
enum class BoxType { NormalBox, EpicBox };

/// What a row of a lucky box's reward list pays.
enum class LuckyBoxType { Gold, Gem, Module, Aircraft, Wingman, Ticket };
