#pragma once
// Numbers of the program's resources, commands and dialog controls. The resource script and the
// C++ code both include this file, so it holds nothing but plain numeric #defines.

// Resources.
#define IDM_MAIN 100         // the main menu and the accelerator table
#define IDI_APP 1001         // the program's icon
#define IDI_SHELL 1          // its picture at the sizes the Windows shell shows, 16 to 256
#define IDD_STATISTICS 1001  // the Statistics dialog
#define IDD_ABOUT 22000      // the About box
#define IDB_EMPTY 1          // an empty cell
#define IDB_PERSON 2         // a cell holding the person's piece
#define IDB_COMPUTER 3       // a cell holding the computer's piece

// Strings.
#define IDS_IWIN 101
#define IDS_YOUWIN 102
#define IDS_DRAW 103
#define IDS_CONFIRMCLEAR 104
#define IDS_CONFIRMNEWGAME 105
#define IDS_ILLEGALMOVE 106
#define IDS_HOWTOPLAY 108
// What a screen reader says of the board: its name, a cell's position and what it holds, the
// moves, a new game, a press on a taken cell and the level. Every announcement fits a braille
// line of 40 cells, so a move names its cells by their short place, "4 5".
#define IDS_CELLPOSITION 200  // "column %1, row %2", counted from 1
#define IDS_CELLNAME 201      // "%1: %2", the position and the content
#define IDS_CELLEMPTY 202
#define IDS_CELLPERSON 203
#define IDS_CELLCOMPUTER 204
#define IDS_PERSONMOVED 205    // "You: %1.", the short place
#define IDS_COMPUTERMOVED 206  // "Computer: %1."
#define IDS_BOARDNAME 207      // what the board is called
#define IDS_NEWGAMESTARTED 208
#define IDS_YOURMOVE 209
#define IDS_TAKENBYPERSON 217    // "Taken by you: %1.", the short place
#define IDS_TAKENBYCOMPUTER 221  // "Taken by the computer: %1."
#define IDS_SHORTPLACE 222       // "%1 %2": column and row, counted from 1
#define IDS_LEVELBEGINNER 223    // the level, said when chosen and describing the frame
#define IDS_LEVELINTERMEDIATE 224
#define IDS_LEVELEXPERT 225

// The board read out on demand by its keys: a row or a column of the focus cell ("Row 5:
// crosses 3 6; rings 4 5 7"), the whole board, and the lines of four with their fifth cell empty.
#define IDS_ROWREADING 240     // "Row %1: %2", the row and what is on it
#define IDS_COLUMNREADING 241  // "Column %1: %2"
#define IDS_LINEEMPTY 242      // a row or a column without pieces
#define IDS_ONECROSS 243       // "cross %1", the place of one cross
#define IDS_CROSSES 244        // "crosses %1", the places of several
#define IDS_ONERING 245
#define IDS_RINGS 246
#define IDS_TWOSIDES 247      // "%1; %2", the crosses and the rings
#define IDS_BOARDREADING 248  // "Board: %1."
#define IDS_BOARDEMPTY 249
#define IDS_OPENCROSSES 250  // "Crosses %1; empty %2.", four places and the empty ones
#define IDS_OPENRINGS 251
#define IDS_NOOPENLINES 252

// Why the level and the results cannot be kept: "%1" the file, "%2" one of the causes below.
#define IDS_CANNOTSAVE 210
#define IDS_SAVENOPLACE 211
#define IDS_SAVENOLOCK 212
#define IDS_SAVEUNREADABLE 213
#define IDS_SAVEREADONLY 214
#define IDS_SAVETOOLARGE 215
#define IDS_SAVENOTWRITTEN 216
#define IDS_SAVEBUSY 218
// At the end of a run whose level or results could not be saved: "%1" the file, "%2" the cause.
#define IDS_RESULTSKEPT 219  // kept beside the file, for the next run to add
#define IDS_RESULTSLOST 220  // not even that

// Commands of the menu.
#define CM_NEWGAME 1
#define CM_BEGINNER 2
#define CM_INTERMEDIATE 3
#define CM_EXPERT 4
#define CM_STATISTICS 5
#define CM_ABOUT 2009
#define CM_APPEXIT 24310
#define CM_HOWTOPLAY 51682

// The standard edit commands that the accelerator table carries; nothing handles them.
#define CM_EDITUNDO 24321
#define CM_EDITCUT 24322
#define CM_EDITCOPY 24323
#define CM_EDITPASTE 24324
#define CM_EDITCLEAR 24326
#define CM_EDITFINDNEXT 24353

// Controls of the Statistics dialog.
#define IDC_CLEAR 101
#define IDC_SESSIONYOUWON 102
#define IDC_SESSIONDRAWN 103
#define IDC_SESSIONIWON 104
#define IDC_TOTALYOUWON 105
#define IDC_TOTALDRAWN 106
#define IDC_TOTALIWON 107

// Controls of the About box.
#define IDC_VERSION 22001
#define IDC_COPYRIGHT 22002
#define IDC_SPECIALBUILD 22003
