// The settings handlers a window registers, removed again when it goes.
#pragma once

#include <utility>
#include <vector>

#include "configuration/settings.h"

namespace zendra {

class TSettingsHandlerSet {
 public:
  TSettingsHandlerSet() = default;
  TSettingsHandlerSet(const TSettingsHandlerSet&) = delete;
  TSettingsHandlerSet& operator=(const TSettingsHandlerSet&) = delete;
  ~TSettingsHandlerSet() {
    for (const auto& [list, id] : added_) list->Remove(id);
  }

  void Add(TObjProcArray& List, TObjProc Handler) {
    added_.emplace_back(&List, List.Add(std::move(Handler)));
  }

 private:
  std::vector<std::pair<TObjProcArray*, THandlerId>> added_;
};

}  // namespace zendra
