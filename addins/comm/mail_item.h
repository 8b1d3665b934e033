// The host's mail item, as the controller translates it.
#pragma once

#include "addins/hosts/outlook/outlook_host.h"

namespace zendra {

using hosts::outlook::_MailItem;
using hosts::outlook::IID__MailItem;

}  // namespace zendra
