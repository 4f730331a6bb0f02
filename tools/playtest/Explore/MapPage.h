#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "View.h"

namespace Playtest {

/// The page of docs that gathers the explorer's maps: each screen of the content in the order that a player meets it,
/// what opens it and the taps to it.
/// It also holds the screens that no map reaches, each of which the exceptions file must give with the condition that
/// opens it and the scenario that reaches it from there, or with the reason why no tap can.
class MapPage {
 public:
  MapPage(const std::string& exceptionsFile, const std::vector<std::string>& mapFiles);

  /// Writes the page, or checks that it reads as it would be written. Throws a `Failure` for a screen that is out of
  /// reach and not excepted, or for a page out of date.
  void Keep(const std::string& pageFile, bool writing) const;

  /// A way as a map writes it: the moves joined by " > ".
  static std::string Way(const std::vector<View::Move>& way);

 private:
  /// A screen reached, at the end of the shortest way that any map gives.
  struct Reached {
    std::string way;
    std::string profile;
    size_t taps = 0;
    /// Where the state lies in its map, which is the order in which the explorer found it, and where the screen lies in
    /// what is seen there, behind to front.
    size_t order = 0;
    size_t depth = 0;
    std::string opener;
  };
  /// A line of a map: what is seen, the way there as written, and the id of its last move.
  struct Line {
    std::string seen;
    std::string way;
    std::string lastMove;
    /// The views shown, covered or not.
    std::vector<std::string> open;
    /// The views that the last move opened by its own calls.
    std::vector<std::string> opened;
  };
  /// A screen that no map reaches: under what condition it opens, and the scenario that gets there by taps.
  struct Excepted {
    std::string condition;
    std::string scenario;
  };
  struct Profile {
    std::string name;
    std::string figures;
    std::vector<std::string> seen;
  };

  std::string OpenerOf(const std::string& screen, const Line& line, const Line* before) const;
  std::string Page() const;
  std::vector<std::string> Unaccounted() const;
  /// Calls `row` for each screen that `table` holds, in the order of the content's screens, so that every table of
  /// the page lists them alike.
  template <typename Entry, typename Row>
  void RowsInScreenOrder(const std::map<std::string, Entry>& table, Row row) const {
    for (const std::string& screen : screens_) {
      if (const auto found = table.find(screen); found != table.end()) row(screen, found->second);
    }
  }

  std::string exceptionsFile_;
  /// The popups among the screens, which the list of screens fills in as it is made.
  std::set<std::string> popups_;
  /// Of the content: the battle and end scenes and every page, popup and stacked screen, in the order found.
  std::vector<std::string> screens_;
  std::map<std::string, Reached> reached_;
  std::map<std::string, Excepted> excepted_;
  std::vector<Profile> profiles_;
};

}  // namespace Playtest
