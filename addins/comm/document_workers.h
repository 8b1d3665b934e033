// The document translators of the controller's worker table: kind 1 the
// word processor's document, 3 the spreadsheet, 6 the presentation (each a
// document worker run through the controller's wait with progress to its
// window), and 2 the browser page (a page translator over HTML workers, made
// once and kept with the table).
#pragma once

#include "addins/comm/velmor_comm_control.h"

namespace zendra {

void InstallDocumentWorkers(TVelmorCommControl& Control);

}  // namespace zendra
