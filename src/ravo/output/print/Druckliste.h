#pragma once

#include "platform/print/CAusgabeItem.h"

namespace ravo {

/// Registers the module's group of prints with the host. A further call only renews the captions.
void definiereDruckausgaben();

// The prints. docs/printing.md lists the values that each gives its layout.

bool druckeLuftmengenplaene(PrintRequest anfrage, CPrintEngine* engine);
bool druckeSymbollegende(PrintRequest anfrage, CPrintEngine* engine);
bool druckeStrangzuordnungen(PrintRequest anfrage, CPrintEngine* engine);
bool druckeDrosseleinstellungenDurchlaesse(PrintRequest anfrage, CPrintEngine* engine);
bool druckeDrosseleinstellungenVerteiler(PrintRequest anfrage, CPrintEngine* engine);
bool druckeDrossellegende(PrintRequest anfrage, CPrintEngine* engine);

}  // namespace ravo
