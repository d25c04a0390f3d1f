// The numbers that about.rc and the about box share.
#pragma once

#define IDB_ABOUT_DRUM 1

#define IDC_ABOUT_PICTURE 100
#define IDC_ABOUT_TITLE 101
#define IDC_ABOUT_VERSION 102
#define IDC_ABOUT_LANGUAGE 103
