"""The asset workshop. Every module or package in here that has a `jobs(content)` function is a builder."""
