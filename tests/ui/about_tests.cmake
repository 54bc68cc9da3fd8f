# About box tests.
