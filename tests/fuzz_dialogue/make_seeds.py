#!/usr/bin/env python3
"""Writes the seed corpus of the dialogue fuzz target into corpus/.

Each seed's name starts with the end it must reach: "normal", the code of the
report ("F6416"), or "stopped" for a run too long to finish under the fuzzer. The driver tests replay every seed
and check that end. Input layout: see dialogue_case.h.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")

KEYBOARD_TERMINAL = 0x01
SCREEN_TERMINAL = 0x02
KEYBOARD_CHUNK_3 = 0x08
WRITE_CHUNK_7 = 0x20
WRITE_CHUNK_1 = 0x10
DISK_0 = 0x40
DISK_1000 = 0x80

SAMPLE = "1996 1 'Sample Farm' -5 40 -75 172 12 12 30\n"
DAY = "1996 1 'Sample Farm' -5 40 -75 172 0 23 10\n"


def data(year="1996", flag="1", name="'Sample Farm'", zone="-5", lat="40", lon="-75", day="172",
         begin="12", end="12", step="30"):
    return " ".join([year, flag, name, zone, lat, lon, day, begin, end, step]) + "\n"


def seed(options, keyboard, data_file=None, arguments=None, pipe_pieces=None):
    out = bytes([options]) + keyboard.encode("latin-1")
    if data_file is not None and pipe_pieces is not None:
        out += b"\0PIPE\0" + bytes([pipe_pieces]) + data_file.encode("latin-1")
    elif data_file is not None:
        out += b"\0DATA\0" + data_file.encode("latin-1")
    if arguments is not None:
        out += b"\0ARGS\0" + b"\0".join(a.encode("latin-1") for a in arguments)
    return out


def file_entry(report, data_file=SAMPLE, options=0, name="site.dat", pipe_pieces=None):
    return seed(options, "2\n" + name + "\n" + report + "\n", data_file, pipe_pieces=pipe_pieces)


SEEDS = {
    "normal_file_entry": file_entry("report.txt"),
    "normal_console_entry": seed(0, "1\n1996\n1\nSample Farm\n-5\n40\n-75\n172\n12\n12\n30\nreport.txt\n"),
    "normal_shared_terminal": file_entry("report.txt", options=KEYBOARD_TERMINAL | SCREEN_TERMINAL),
    "normal_names_from_arguments": seed(0, "2\n\n\n", SAMPLE, ["site.dat", "report.txt"]),
    "normal_names_asked_for": seed(0, "2\n\n  \nsite.dat\n\nreport.txt\n", SAMPLE),
    "normal_choice_asked_again": seed(0, "3\n0\n\n2\nsite.dat\nreport.txt\n", SAMPLE),
    "normal_report_on_console": file_entry("con.txt"),
    "normal_report_on_printer": file_entry("PRN"),
    "normal_report_discarded": file_entry("NUL"),
    "normal_report_on_error_output": file_entry("ERR", DAY),
    "normal_data_typed_at_console": seed(0, "2\nCON\n" + SAMPLE + "report.txt\n"),
    "normal_old_report_overwritten": file_entry("old.txt"),
    "normal_readonly_data_file": seed(0, "2\nreadonly.txt\nreport.txt\n"),
    "normal_day_in_small_pieces": file_entry("report.txt", DAY, KEYBOARD_CHUNK_3 | WRITE_CHUNK_7),
    # Echoed a byte at a time, the site name looks like the report's prompt
    # for a moment.
    "normal_site_named_like_the_prompt": seed(WRITE_CHUNK_1, "1\n1996\n1\nName of output file ?: \n-5\n40\n-75\n172\n"
                                                             "12\n12\n30\nreport.txt\n"),
    "normal_free_form_spread": file_entry("report.txt", "1996,1\n'North Field, Plot 3'\n-5 , 40\n-75 172 2*12\n#1E\n"),
    "normal_south_and_west": file_entry("report.txt", data(lat="-33.9", lon="18.4", zone="2", flag="0", begin="6",
                                                           end="18", step="45")),
    # The data file a FIFO, read a byte at a time, or in pieces of 6 and 3 bytes.
    "normal_data_fifo_a_byte_at_a_time": file_entry("report.txt", pipe_pieces=0x00),
    "normal_data_fifo_spread_in_pieces": file_entry("report.txt", "1996,1\n'North Field, Plot 3'\n-5 , 40\n"
                                                    "-75 172 2*12\n#1E", pipe_pieces=0x25),
    "normal_data_fifo_ending_in_ctrl_z": file_entry("report.txt", SAMPLE + "\x1a\x1a", pipe_pieces=0x10),
    "F6501_data_fifo_nine_values": file_entry("report.txt", "1996 1 'Sample Farm' -5 40 -75 172 12 12\n",
                                              pipe_pieces=0x73),
    "F6413_report_by_second_name_of_data_fifo": file_entry("alias.dat", pipe_pieces=0x42),
    "F6416_missing_data_file": file_entry("report.txt", name="nothere.dat"),
    # A name taken from the command line may hold line ends and a report's words.
    "F6416_name_holding_a_report": seed(0, "2\n\n", SAMPLE, ["a)\r\n- file not found\r\n\r\nrun-time error b"]),
    "F6413_report_named_like_data": file_entry("SITE.DAT"),
    "F6413_report_by_second_name": file_entry("alias.dat"),
    "F6412_report_is_a_folder": file_entry("folder"),
    "F6412_data_is_a_folder": file_entry("report.txt", name="folder"),
    "F6414_data_file_locked": file_entry("report.txt", name="locked.txt"),
    "F6414_report_locked": file_entry("locked.txt"),
    "F6421_report_read_only": file_entry("readonly.txt"),
    "F6421_report_refused": file_entry("refused.txt", DAY),
    "F6422_disk_full_while_writing": file_entry("report.txt", DAY, DISK_1000),
    "F6422_disk_full_at_close": file_entry("report.txt", options=DISK_0 | WRITE_CHUNK_1),
    "F6500_data_read_from_error_output": file_entry("report.txt", name="ERR"),
    "F6501_console_ends": seed(0, "1\n1996\n"),
    "F6501_nine_values": file_entry("report.txt", "1996 1 'Sample Farm' -5 40 -75 172 12 12\n"),
    "F6501_ctrl_z_typed": seed(KEYBOARD_TERMINAL, "\x1a\n"),
    "F6101_letters_for_the_choice": seed(0, "x\n"),
    "F6103_bad_real": seed(0, "1\n1.5.2\n"),
    "F6104_real_too_large": file_entry("report.txt", data(lat="1E400")),
    "F6100_hour_too_large": file_entry("report.txt", data(begin="2147483648")),
    "F6502_repeat_zero": file_entry("report.txt", "0*7\n"),
    "F6505_name_not_quoted": file_entry("report.txt", data(name="Sample")),
    "F6407_terminal_line_too_long": seed(KEYBOARD_TERMINAL, "1" * 140 + "\n"),
    "R6003_step_of_zero": file_entry("report.txt", data(step="0")),
    # The heading's buffer finds no room at the close; after the report that
    # failure is not reported again.
    "R6003+F6422_step_of_zero_no_room": file_entry("report.txt", data(step="0"), DISK_0),
    "M6205_year_far_away": file_entry("report.txt", data(year="1E10")),
    "M6104_year_overflows": file_entry("report.txt", data(year="1E306")),
    "normal_negative_step_no_rows": file_entry("report.txt", data(begin="0", end="23", step="-5")),
    "stopped_negative_step_all_hours": file_entry("report.txt", data(begin="-2147483647", end="2147483647",
                                                                     step="-1")),
    "stopped_too_many_rows": file_entry("report.txt", data(begin="0", end="9999", step="1")),
}


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for old in os.listdir(CORPUS):
        os.remove(os.path.join(CORPUS, old))
    for name, content in SEEDS.items():
        with open(os.path.join(CORPUS, name), "wb") as out:
            out.write(content)


if __name__ == "__main__":
    main()
