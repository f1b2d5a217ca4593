#pragma once
// The printer report expected for US Letter at 300 dpi with margins of 0.25 in (0.5 in at the
// bottom), the set-up both the report tests and the window tests print with.

namespace fixtures {

inline const char* const kLetter300 = "DPI Resolution\n"
                               "    Horizontal: 300  Vertical: 300\n"
                               "\n"
                               "INFORMATION IN PIXELS\n"
                               "    Paper Size\n"
                               "        Width: 2,550  Height: 3,300\n"
                               "    Print Size\n"
                               "        Width: 2,400  Height: 3,075\n"
                               "    Margins\n"
                               "        Top: 75  Left: 75  Bottom: 150  Right: 75\n"
                               "\n"
                               "INFORMATION IN INCHES\n"
                               "    Paper Size\n"
                               "        Width: 8.500  Height: 11.000\n"
                               "    Print Size\n"
                               "        Width: 8.000  Height: 10.250\n"
                               "    Margins\n"
                               "        Top: 0.250  Left: 0.250  Bottom: 0.500  Right: 0.250\n"
                               "\n"
                               "PAPER SIZE\n"
                               "    US Letter\n"
                               "\n"
                               "ORIENTATION\n"
                               "    Portrait";

} // namespace fixtures
