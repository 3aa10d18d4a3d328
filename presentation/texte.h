// The catalogue of the program's fixed texts, stored with the "@" escapes.
#pragma once

const char* Text_SPIELART_Trumpf_Text(int trumpf);
