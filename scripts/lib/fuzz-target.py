#!/usr/bin/env python3
"""Fuzzes one libFuzzer target for a while from a copy of its seed corpus and says how it went.

    fuzz-target.py --name NAME --fuzzer BINARY --seeds DIR --work DIR [--seconds N]

The seconds come from --seconds, else from QLX_FUZZ_SECONDS, else 20. The work folder is made anew:
corpus/ (the seeds, then what the run adds), artifacts/ (inputs that crashed), log.txt (libFuzzer's
output) and summary.txt, the one line printed at the end:

    NAME: 123456 executions, cov 321, ft 654, corpus 87 inputs (95 files), 0 crashes

(the inputs libFuzzer keeps in its corpus; the folder also holds the seeds and inputs it later dropped.)

The exit code is non-zero when the target crashed, a sanitizer reported, or the run did not end on time.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

# Every report ends the run, leaks included. No fake stack frames for use after return: an exception
# leaves its frames behind there, and a target that throws on most inputs slows down tenfold within a
# minute (the unit tests keep the check).
SANITIZER_OPTIONS = {
    "ASAN_OPTIONS": "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1",
    "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1",
}
# libFuzzer's status lines: "#1234 NEW cov: 56 ft: 78 corp: 9/123b ..." and the closing "DONE".
STATUS_LINE = re.compile(r"^#(\d+)\s+\w+\s+cov: (\d+) ft: (\d+) corp: (\d+)/")
EXECUTED = re.compile(r"^stat::number_of_executed_units: (\d+)")
# The inputs libFuzzer saves for a crash, a sanitizer report, a leak, a time-out or running out of memory.
CRASH_PREFIXES = ("crash-", "leak-", "timeout-", "oom-")
# Time beyond the fuzzing time that the start, the seeds' first pass and the ending may take.
GRACE_SECONDS = 120


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--name", required=True)
    parser.add_argument("--fuzzer", required=True, type=Path)
    parser.add_argument("--seeds", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--seconds", type=int, default=int(os.environ.get("QLX_FUZZ_SECONDS", "20")))
    return parser.parse_args()


def fresh_work_folder(work, seeds):
    shutil.rmtree(work, ignore_errors=True)
    corpus = work / "corpus"
    artifacts = work / "artifacts"
    shutil.copytree(seeds, corpus)
    artifacts.mkdir()
    return corpus, artifacts


def run_fuzzer(fuzzer, corpus, artifacts, seconds, log_path):
    command = [
        str(fuzzer),
        f"-max_total_time={seconds}",
        "-timeout=10",
        "-rss_limit_mb=2048",
        "-print_final_stats=1",
        f"-artifact_prefix={artifacts}/",
        str(corpus),
    ]
    environment = dict(os.environ, **SANITIZER_OPTIONS)
    with open(log_path, "wb") as log:
        try:
            return subprocess.run(command, stdout=log, stderr=subprocess.STDOUT, env=environment,
                                  timeout=seconds + GRACE_SECONDS).returncode
        except subprocess.TimeoutExpired:
            return None


def read_figures(log_text):
    figures = {"executions": None, "cov": None, "ft": None, "units": None}
    for line in log_text.splitlines():
        status = STATUS_LINE.match(line)
        if status:
            figures["executions"] = int(status.group(1))
            figures["cov"], figures["ft"] = int(status.group(2)), int(status.group(3))
            figures["units"] = int(status.group(4))
        executed = EXECUTED.match(line)
        if executed:
            figures["executions"] = int(executed.group(1))
    return figures


def main():
    arguments = parse_arguments()
    corpus, artifacts = fresh_work_folder(arguments.work, arguments.seeds)
    log_path = arguments.work / "log.txt"
    code = run_fuzzer(arguments.fuzzer, corpus, artifacts, arguments.seconds, log_path)
    log_text = log_path.read_text(errors="replace")

    figures = read_figures(log_text)
    found = sorted(artifacts.iterdir())
    # libFuzzer also leaves "slow-unit-" inputs there: a fault too, but not a crash.
    crashes = [path for path in found if path.name.startswith(CRASH_PREFIXES)]
    failed = code != 0 or found

    def shown(value):
        return "?" if value is None else str(value)

    summary = (f"{arguments.name}: {shown(figures['executions'])} executions, cov {shown(figures['cov'])}, "
               f"ft {shown(figures['ft'])}, corpus {shown(figures['units'])} inputs ({len(list(corpus.iterdir()))} files), "
               f"{len(crashes)} crashes")
    if code is None:
        summary += f", did not end within {arguments.seconds + GRACE_SECONDS} s"
    elif code != 0 and not crashes:
        summary += f", exit code {code}"
    if len(found) > len(crashes):
        summary += f", {len(found) - len(crashes)} slow inputs"
    (arguments.work / "summary.txt").write_text(summary + "\n")
    print(summary)
    if failed:
        for path in found:
            print(f"  input: {path}")
        print(f"  log: {log_path}; its end:")
        print("\n".join("    " + line for line in log_text.splitlines()[-40:]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
